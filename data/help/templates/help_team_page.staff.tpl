<h2>Team Page: staff</h2>
<p>The coaches and scouts of the club.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
