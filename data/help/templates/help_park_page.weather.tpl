<h2>Ballpark: weather</h2>
<p>The park's weather month by month.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
