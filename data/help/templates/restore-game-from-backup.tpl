<h2>Restoring a game from a backup</h2>
<p>The restore copies a backup set (see <a href="backup_options.html">Backing up your saved game</a>) back into
your saved games, as the game was when the backup was made.</p>
<h3>The Restore Database from Backup dialog</h3>
<ol>
<li><b>Backup folder:</b> the folder that holds your backups; <b>Select folder</b> chooses another one.</li>
<li><b>Available backup sets:</b> the saved games found there; click the one to bring back.</li>
<li><b>Target folder or league name:</b> the name the restored game will have among your saved games. It must be
a name that is not in use: a saved game is never overwritten by a restore. To go back to the backup of a game
under its own name, rename or delete the game's folder first.</li>
<li><b>Start restore</b> copies the set. The game that is open cannot be restored over itself.</li>
</ol>
<p>The Game Preferences and the load game dialog open the same restore ("Restore game from backup"). Load the
restored game as any other saved game afterwards.</p>
<div><a href="help_index.html">Help index</a></div>
