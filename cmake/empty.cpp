// Keeps header-only folders buildable as libraries.
