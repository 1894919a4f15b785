// The translation unit that carries the precompiled standard headers of the libraries without Qt.
