<h2>Player Page: batting stats individual</h2>
<p>His batting against single pitchers.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
