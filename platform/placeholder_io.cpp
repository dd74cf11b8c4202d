// Replaced by the file and media layer.
