<h2>Live Game: away roster</h2>
<p>The visitors' roster.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
