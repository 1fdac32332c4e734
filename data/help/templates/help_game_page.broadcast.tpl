<h2>Live Game: broadcast</h2>
<p>The play-by-play.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
