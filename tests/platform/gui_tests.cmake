# kelmora_add_test(platform_gui_test ...) comes with the window layer.
