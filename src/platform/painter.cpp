// The rasteriser is being written.
