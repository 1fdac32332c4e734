<h2>Ballpark: pictures</h2>
<p>The park's pictures and, on them, the places of the fielders and the runners (edit the coordinates and press Enter).</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
