<h2>Game Setup: game options</h2>
<p>The options of the whole world.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
