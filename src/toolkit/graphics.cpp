// The graphics and pointer services are being written.
