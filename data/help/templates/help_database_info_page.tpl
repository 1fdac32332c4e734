<h2>Database Information</h2>
<p>This screen lists what the loaded world holds: its leagues, clubs, players, coaches and the files of its folder.</p>
<p>The developer tools at the bottom check the records and rebuild the lists the program keeps; they are meant for finding faults in a world, not for playing.</p>
<div><a href="help_index.html">Help index</a></div>
