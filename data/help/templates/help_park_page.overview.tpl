<h2>Ballpark: overview</h2>
<p>The park's profile: its name, dimensions, walls, capacity and how it plays for batters.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
