<h2>Live Game: network</h2>
<p>Online games.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
