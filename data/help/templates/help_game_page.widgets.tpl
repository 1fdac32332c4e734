<h2>Live Game: widgets</h2>
<p>The panels of the game screen.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
