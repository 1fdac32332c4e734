<h2>Team Page: depth vsr</h2>
<p>Who replaces whom against right-handers.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
