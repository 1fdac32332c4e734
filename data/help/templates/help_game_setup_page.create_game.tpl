<h2>Game Setup: create game</h2>
<p>The settings of a world being created.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
