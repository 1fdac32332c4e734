<h2>Live Game: network</h2>
<p>Online games.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
