<h2>Game Setup: options player</h2>
<p>The options for the players of the world: ratings, injuries and development.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
