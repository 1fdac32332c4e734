<h2>Live Game: field info</h2>
<p>The ballpark and the weather.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
