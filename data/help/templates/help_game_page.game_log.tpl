<h2>Live Game: game log</h2>
<p>The log of every pitch.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
