// Shared helpers for the test binaries live in this folder.
