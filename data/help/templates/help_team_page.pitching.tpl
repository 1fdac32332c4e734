<h2>Team Page: pitching</h2>
<p>The rotation and the bullpen roles.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
