<h2>Live Game: game log</h2>
<p>The log of every pitch.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
