<h2>New Game: player</h2>
<p>The options for the players of the new world.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
