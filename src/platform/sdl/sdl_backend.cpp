// The SDL2 backend is being written.
