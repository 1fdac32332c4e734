<h2>Player Page: real batting</h2>
<p>The real batting lines of a historical player, as the imported tables give them.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
