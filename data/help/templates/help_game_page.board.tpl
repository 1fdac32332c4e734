<h2>Live Game: board</h2>
<p>The scoreboard and the field.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
