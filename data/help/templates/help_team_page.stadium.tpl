<h2>Team Page: stadium</h2>
<p>The ballpark and its attendance.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
