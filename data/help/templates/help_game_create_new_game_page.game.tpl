<h2>New Game: game</h2>
<p>The name and the start of the new game.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
