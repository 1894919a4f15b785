// The translation unit that carries the precompiled Qt headers of the libraries.
