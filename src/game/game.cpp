// The game library; its components land folder by folder.
