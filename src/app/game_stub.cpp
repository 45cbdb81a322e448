// Keeps the game's object library non-empty while scenes are being added.
