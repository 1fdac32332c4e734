<h2>Team Page: lineup vsr</h2>
<p>The lineup against right-handed pitchers.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
