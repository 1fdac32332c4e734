<h2>Team Page: pitching</h2>
<p>The rotation and the bullpen roles.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
