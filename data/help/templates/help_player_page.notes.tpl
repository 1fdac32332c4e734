<h2>Player Page: notes</h2>
<p>Your own notes about him; only you see them.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
