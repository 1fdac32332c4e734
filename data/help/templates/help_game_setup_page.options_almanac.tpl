<h2>Game Setup: options almanac</h2>
<p>What the almanac of the world keeps and writes.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
