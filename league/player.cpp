// The record codec and the player tree are filled in by the league work.
