# kelmora_add_test(platform_io_test ...) comes with the file and media layer.
