<h2>Backing up your saved game</h2>
<p>A backup is a copy of your saved game's folder in a folder of your choice, kept apart from the game itself.
If a save goes wrong, a disk fails or you want to go back to an earlier day, the restore brings the copy
back.</p>
<h3>The Database Backup dialog</h3>
<ul>
<li><b>Backup folder:</b> where the copies are kept. Each saved game gets a folder of its own there, named like
its league folder.</li>
<li><b>Start backup</b> saves the game, then copies into that folder the files that changed since the last
backup (all of them the first time).</li>
<li><b>Copy all files</b> saves the game and copies every file, changed or not.</li>
<li><b>Select folder</b> chooses another backup folder; the choice is remembered for the next backup.</li>
<li><b>Open folder</b> shows the backup folder in your file manager.</li>
</ul>
<p>To bring a backup back, see <a href="restore-game-from-backup.html">Restoring a game from a backup</a>.</p>
<div><a href="help_index.html">Help index</a></div>
