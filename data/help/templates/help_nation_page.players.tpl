<h2>Nation: players</h2>
<p>The players who come from the nation.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
