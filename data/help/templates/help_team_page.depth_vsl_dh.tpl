<h2>Team Page: depth vsl dh</h2>
<p>The depth chart with designated hitter against left-handers.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
