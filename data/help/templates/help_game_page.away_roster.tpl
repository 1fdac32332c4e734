<h2>Live Game: away roster</h2>
<p>The visitors' roster.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
