<h2>Live Game: broadcast</h2>
<p>The play-by-play.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
