<h2>Live Game: team stats</h2>
<p>The clubs' statistics of this game.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
