// The source of targets that exist only to hold precompiled headers.
