<h2>Team Page: setup</h2>
<p>The club's name, colours and settings.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
