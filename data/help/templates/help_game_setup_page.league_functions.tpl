<h2>Game Setup: league functions</h2>
<p>The commissioner's commands for the league: imports, exports, pictures and resets.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
