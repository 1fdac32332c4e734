<h2>Player Page: batting stats</h2>
<p>His batting lines season by season.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
