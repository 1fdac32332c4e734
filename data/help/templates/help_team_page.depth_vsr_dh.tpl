<h2>Team Page: depth vsr dh</h2>
<p>The depth chart with designated hitter against right-handers.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
