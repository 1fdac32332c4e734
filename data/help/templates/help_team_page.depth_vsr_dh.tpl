<h2>Team Page: depth vsr dh</h2>
<p>The depth chart with designated hitter against right-handers.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
