<h2>Player Page: ratings</h2>
<p>His ratings now and his potential, as your scouts see them.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
