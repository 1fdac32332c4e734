<h2>Team Page: depth vsr</h2>
<p>Who replaces whom against right-handers.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
